local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('セスマイア');","MES('おい、見ろよ。この雑誌、ほわいとでーの特\n集だってよ。');","KWA();","NAM('セスマイア');","MES('もらった菓子の礼をする日らしいぜ。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんが、卓袱台の上に雑誌を広げ\nた。');","KWA();","EEN('label4');"] ]]
function story_3300600010001()
	setupResource(a)
	startScript(b)
end
story_3300600010001()
