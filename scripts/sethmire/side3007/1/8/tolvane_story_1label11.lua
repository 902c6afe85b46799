local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます。きれいな花びら……\n飲んじゃうのがもったいないくらいです。');","KWA();","NAM('セスマイア');","MES('へへっ。喜んでもらえたなら、走り回った甲\n斐があったぜ。');","KWA();","EEN('label12');"] ]]
function story_3300700010008()
	setupResource(a)
	startScript(b)
end
story_3300700010008()
