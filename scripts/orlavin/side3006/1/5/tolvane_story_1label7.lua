local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_03c_up.png","chara/qk_03_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAMEは優しいね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんなことないです。オルラヴィンさんのほ\nうが、ずっと優しいです。');","KWA();","NAM('オルラヴィン');","MES('そうかな。僕が優しいのは、君にだけかもし\nれないよ。');","KWA();","EEN('label8');"] ]]
function story_3300600010005()
	setupResource(a)
	startScript(b)
end
story_3300600010005()
