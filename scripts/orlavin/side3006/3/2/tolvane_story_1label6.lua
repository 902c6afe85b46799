local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s054_t2.jpg","chara/qk_03c_up.png","chara/qk_03_f3_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('城から見た夕暮れの空に、なんだか似ている\nんだよ。');","KWA();","NAM('オルラヴィン');","MES('いつか、$FIRSTNAMEと一緒に見たいと思ってい\nた。');","KWA();","NAM('$OWNER');","NAR('懐かしそうに細められた目に、西日が映り込\nむ。');","KWA();","EEN('label7');"] ]]
function story_3300600030002()
	setupResource(a)
	startScript(b)
end
story_3300600030002()
