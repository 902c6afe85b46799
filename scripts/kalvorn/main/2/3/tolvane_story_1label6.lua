local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('黙って箸を進めていたタムリゼルさんが、ふ\nと顔を上げた。');","KWA();","NAM('タムリゼル');","MES('……一つ、伺ってもよろしいですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい、何でしょう。');","KWA();","EEN('label7');"] ]]
function story_1100020003()
	setupResource(a)
	startScript(b)
end
story_1100020003()
