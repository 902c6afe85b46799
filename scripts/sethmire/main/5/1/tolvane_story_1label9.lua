local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg","chara/qk_02ba_up.png","chara/qk_02_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……あの女を、か。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんの眉が、ぐっと寄った。');","KWA();","NAM('セスマイア');","MES('君にあんな顔をさせて、あそこまで追いつめ\nたやつだぞ。');","KWA();","NAM('セスマイア');","MES('それでも、許すってのかよ。');","KWA();","EEN('label10');"] ]]
function story_1100050001()
	setupResource(a)
	startScript(b)
end
story_1100050001()
