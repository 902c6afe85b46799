local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('いいか、こうやって筒を液につけて、そっと\n吹くんだ！');","KWA();","NAM('セスマイア');","MES('ほら、出た！\u3000光りながら昇っていくだろ？');","KWA();","EEN('label4');"] ]]
function story_1100020009()
	setupResource(a)
	startScript(b)
end
story_1100020009()
