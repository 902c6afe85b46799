local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg","chara/qk_02ba_sup.png","chara/qk_02_f10_sup.png"],"sounds":["sound/qk_02_03_01.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('なあ。この家に来てから、俺は君に助けられ\nてばっかりだ。');","KWA();","NAM('セスマイア');","MES('飯も寝床も、みんな君がくれた。この時代の\nことだって、全部君に教わった。');","KWA();","STO('0');","EEN('label13');"] ]]
function story_1100030014()
	setupResource(a)
	startScript(b)
end
story_1100030014()
