local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s139_t1.jpg","chara/qk_d_woman_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('店員');","MES('ふふ、どうぞ。こちら、新作の苺のクッキー\nです。');","KWA();","NAM('店員');","MES('お口に合うと、嬉しいです。');","KWA();","EEN('label6');"] ]]
function story_3300600010007()
	setupResource(a)
	startScript(b)
end
story_3300600010007()
