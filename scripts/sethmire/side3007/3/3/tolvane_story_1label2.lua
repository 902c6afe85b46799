local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAMEちゃん、膝、しびれてねえか？\u3000ず\nいぶん長く借りちまった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('大丈夫です。ちょっと、じんじんしてますけ\nど。');","KWA();","NAM('$OWNER');","NAR('笑ってごまかすと、身を起こしたセスマイア\nさんも照れくさそうに頭をかいた。');","KWA();","EEN('label3');"] ]]
function story_3300700030003()
	setupResource(a)
	startScript(b)
end
story_3300700030003()
