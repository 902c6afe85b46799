local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f3_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('(……それでも、僕は君の笑顔が見たい)');","KWA();","NAM('$OWNER');","NAR('だから、今日は笑って送り出そう。$FIRSTNAME\nの想いが、ちゃんと届くように。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_3300500030001()
	setupResource(a)
	startScript(b)
end
story_3300500030001()
