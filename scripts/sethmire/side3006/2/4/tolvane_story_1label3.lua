local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg","chara/qk_02c_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('すげえ、毛先がやわらかい……。これなら、\nあいつも喜ぶぜ！');","KWA();","NAM('$OWNER');","NAR('セスマイアさんはブラシを手に取って、何度\nも指で撫でた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('気に入ってもらえて、よかったです。');","KWA();","EEN('label4');"] ]]
function story_3300600020004()
	setupResource(a)
	startScript(b)
end
story_3300600020004()
