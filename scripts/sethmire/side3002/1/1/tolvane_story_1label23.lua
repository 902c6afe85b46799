local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('部屋を出ようとして、$FIRSTNAMEちゃんのほう\nをふと振り返った。');","KWA();","NAM('セスマイア');","MES('そうだ。寝顔、けっこうかわいかったぜ。');","KWA();","NAM('セスマイア');","MES('(言ってから、自分で照れくさくなっちまっ\nた)');","KWA();","EEN('label24');"] ]]
function story_3300200010002()
	setupResource(a)
	startScript(b)
end
story_3300200010002()
