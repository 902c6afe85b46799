local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s052_t1.jpg","chara/qk_02c_sup.png","chara/qk_02_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('先に行って、$FIRSTNAMEちゃんを受け止めてや\nるからな。');","KWA();","NAM('$OWNER');","NAR('そう言うと、セスマイアさんは枝の上にすっ\nと立ち上がり――');","KWA();","EEN('label13');"] ]]
function story_3300600030002()
	setupResource(a)
	startScript(b)
end
story_3300600030002()
