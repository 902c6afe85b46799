local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02ca_up.png","chara/qk_02_f7_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('それがさ、$FIRSTNAMEちゃん。その爺さんも周\nりの連中も、皆着物だったんだよ。');","KWA();","NAM('セスマイア');","MES('最近、町で着物のやつがやけに増えたと思わ\nねえか？\u3000$FIRSTNAMEちゃんの周りはどうだ？');","KWA();","NAM('セスマイア');","MES('なあ、$FIRSTNAMEちゃん。この時代って、そう\nいう決まりか？\u3000俺、聞いてねえぞ。');","KWA();","EEN('label6');"] ]]
function story_1100060016()
	setupResource(a)
	startScript(b)
end
story_1100060016()
