local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('礼か！\u3000そりゃ、何か返さねえとな！');","KWA();","NAM('$OWNER');","NAR('セスマイアさんが勢いよく身を乗り出して、\n卓袱台の湯のみが揺れた。');","KWA();","EEN('label7');"] ]]
function story_3300600010001()
	setupResource(a)
	startScript(b)
end
story_3300600010001()
