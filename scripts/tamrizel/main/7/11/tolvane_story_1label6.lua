local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t6.jpg","chara/qk_04ac_up.png","chara/qk_04_f4a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('タムリゼルさんは、腰の刀から何かを解き始\nめた。');","KWA();","NAM('タムリゼル');","MES('これを、あなたに。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('これ……刀に巻いてあった紐、ですか？');","KWA();","NAM('$OWNER');","NAR('深い藍色の、古びた組紐だった。');","KWA();","EEN('label7');"] ]]
function story_1100070011()
	setupResource(a)
	startScript(b)
end
story_1100070011()
