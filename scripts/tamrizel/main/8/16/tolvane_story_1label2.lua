local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t4.jpg","chara/qk_04cc_sup.png","chara/qk_04_f2c_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('夢じゃ、ありませんよ。');","KWA();","NAM('タムリゼル');","MES('では、確かめさせてください。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう、胸の音が聞こえちゃいそう)');","KWA();","NAM('$OWNER');","NAR('重なった唇は、あの夜の偶然とはまるで違う\nものだった。');","KWA();","EEN('label3');"] ]]
function story_1100080016()
	setupResource(a)
	startScript(b)
end
story_1100080016()
