local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s004_t3.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('気にしないで。あの人、昔から勘が鋭いから\nね。');","KWA();","NAM('榊');","MES('でも、$LASTNAMEさんの家のことは誰にも言わ\nない。約束する。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さんに相談して、本当によかったです。');","KWA();","NAM('$OWNER');","NAR('榊さんは私をかばうように、ドアの横の壁に\n腕をついてくれた。');","KWA();","EEN('label15');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
