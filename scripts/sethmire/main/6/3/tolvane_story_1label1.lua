local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg","chara/qk_d_man8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('$OWNER');","NAR('「そのへんにしときな、兄ちゃん」――人垣\nが割れ、ひときわ体の大きな男が進み出た。');","KWA();","EEN('label2');"] ]]
function story_1100060003()
	setupResource(a)
	startScript(b)
end
story_1100060003()
