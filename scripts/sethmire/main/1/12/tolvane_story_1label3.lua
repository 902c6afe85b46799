local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('騒ぐな、セスマイア。中に人はおらん、絵が\n動いているだけだと聞いたろう。');","KWA();","NAM('カルヴォルン');","MES('……しかし、よくできた絵だ。遠い異国の景\n色まで、ありありと映る。');","KWA();","EEN('label4');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
