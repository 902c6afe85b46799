local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02ca_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('信なんて、とっくに得てるだろうが！');","KWA();","NAM('セスマイア');","MES('お前が謀反なんか起こすわけねえって、俺た\nち全員わかってんだよ。');","KWA();","NAM('セスマイア');","MES('紙に書いてあるくらいで、いちいち死ぬの斬\nるのって言うな！');","KWA();","EEN('label12');"] ]]
function story_1100060025()
	setupResource(a)
	startScript(b)
end
story_1100060025()
