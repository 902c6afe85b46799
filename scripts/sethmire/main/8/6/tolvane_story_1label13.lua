local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t7.jpg","chara/qk_02aa_lg_m.png","chara/qk_02_f1_lg_m.png"],"sounds":["sound/qk_02_07SH_03.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('待て待て、裸足じゃねえか。……ったく、変\nわらねえな、君は。');","KWA();","NAM('セスマイア');","MES('顔、上げろよ。ちゃんと話すから。全部な。');","KWA();","STO('0');","FOU('0','0','0');","EEN('label14');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()
