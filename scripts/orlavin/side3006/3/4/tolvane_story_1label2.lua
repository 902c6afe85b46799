local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s054_t2.jpg","chara/qk_03c_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('気に入ってもらえたかな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。宝物にします。');","KWA();","NAM('$OWNER');","NAR('手のひらの上で、小さな髪飾りが夕映えにき\nらめいた。');","KWA();","EEN('label3');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()
