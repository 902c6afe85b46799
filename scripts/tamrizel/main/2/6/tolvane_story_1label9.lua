local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('なあ、その袋の中身は何だ？\u3000食い物か？');","KWA();","NAM('$OWNER');","NAR('セスマイアさんが、レジ袋の中を興味津々に\nのぞき込んでくる。');","KWA();","EEN('label10');"] ]]
function story_1100020006()
	setupResource(a)
	startScript(b)
end
story_1100020006()
