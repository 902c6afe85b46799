local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t6.jpg","chara/qk_02ca_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('城を売った本当のやつが、向こうにいる。');","KWA();","NAM('セスマイア');","MES('俺たちが戻らなきゃ、殿も城の連中も、あの\n夜に死ぬ。');","KWA();","NAM('セスマイア');","MES('蓮司も、いずれ濡れ衣を着せられて、俺の命\nで討たれる。');","KWA();","EEN('label20');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()
