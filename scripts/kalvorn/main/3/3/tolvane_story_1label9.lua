local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('$LASTNAMEさん、内緒で頼むよ。会社の飲み会\nじゃ、毎回烏龍茶なんだ。');","KWA();","NAM('榊');","MES('君のところの編集長にばれたら、何を言われ\nるかわからないからね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ、わかりました。ここだけの話にしてお\nきます。');","KWA();","EEN('label10');"] ]]
function story_1100030003()
	setupResource(a)
	startScript(b)
end
story_1100030003()
