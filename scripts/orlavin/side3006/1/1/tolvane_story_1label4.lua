local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('お返し？\u3000チョコをもらった男が、何かを返\nすってことか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そうです。三倍返し、なんて言う人もいます\nよ。');","KWA();","NAM('セスマイア');","MES('さ、三倍！\u3000そりゃあ、大ごとだぜ。');","KWA();","EEN('label5');"] ]]
function story_3300600010001()
	setupResource(a)
	startScript(b)
end
story_3300600010001()
