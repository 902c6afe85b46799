local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s232_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":["sound/qk_02_07H_15.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('じゃあな。元気でいろよ。');","KWA();","NAM('セスマイア');","MES('俺の帰る場所は、ずっと君だ。');","KWA();","STO('0');","FOU('0','0','0');","EEN('NULL');"] ]]
function story_1100070008()
	setupResource(a)
	startScript(b)
end
story_1100070008()
