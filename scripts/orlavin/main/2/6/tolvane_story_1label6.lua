local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_lg_r.png","chara/qk_03_f1_lg_r.png","chara/qk_02e_lg_l.png","chara/qk_02_f8_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('へえ、そういうことか。なら、なおさら責め\nる筋合いはねえよな。');","KWA();","NAM('オルラヴィン');","MES('うん。夢を大事に抱えているのは、素敵なこ\nとだよ。');","KWA();","NAM('セスマイア');","MES('それにタムリゼル、お前だってさっきから横\n目でちらちら見てただろ。');","KWA();","NAM('セスマイア');","MES('俺の目はごまかせねえぞ。');","KWA();","EEN('label7');"] ]]
function story_1100020006()
	setupResource(a)
	startScript(b)
end
story_1100020006()
