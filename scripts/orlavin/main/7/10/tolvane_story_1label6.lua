local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t9.jpg","chara/qk_03ac_lg_m.png","chara/qk_03_f2a_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('その声は、雨の音にかき消されて届かなかっ\nた。');","KWA();","NAM('$OWNER');","NAR('それでも、笑ってくれたのはわかった。');","KWA();","NAM('$OWNER');","NAR('そして四人は、城跡のほうへと歩き出した。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100070010()
	setupResource(a)
	startScript(b)
end
story_1100070010()
