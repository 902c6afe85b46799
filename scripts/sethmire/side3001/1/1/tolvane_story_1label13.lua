local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('(やべえ。起こしちまった)');","KWA();","NAM('$OWNER');","NAR('$FIRSTNAMEちゃんは目をこすりながら、ぼんや\nり俺を見上げてる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('どうして、私の部屋に……？');","KWA();","EEN('label14');"] ]]
function story_3300100010002()
	setupResource(a)
	startScript(b)
end
story_3300100010002()
