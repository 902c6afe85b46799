local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('あの、セスマイアさんは……？\u3000ゆうべも、\n帰ってこなかったみたいで。');","KWA();","NAM('オルラヴィン');","MES('セスマイアなら、カルヴォルンのお供で遠出\nしているよ。泊まりがけでね。');","KWA();","NAM('オルラヴィン');","MES('帰りは、もう少し先になるんじゃないかな。');","KWA();","EEN('label5');"] ]]
function story_1100040007()
	setupResource(a)
	startScript(b)
end
story_1100040007()
