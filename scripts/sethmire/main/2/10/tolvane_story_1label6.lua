local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg","chara/qk_02e_lg_l.png","chara/qk_02_f6_lg_l.png","chara/qk_04e_lg_r.png","chara/qk_04_f9_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('液がなくなって、暇になっちまったんだよ。');","KWA();","NAM('セスマイア');","MES('なあ、その本は何が書いてあるんだ？\u3000俺に\nもちょっと見せてくれよ。');","KWA();","NAM('タムリゼル');","MES('お断りします。あなたに教えていたら日が暮\nれます。');","KWA();","EEN('label7');"] ]]
function story_1100020010()
	setupResource(a)
	startScript(b)
end
story_1100020010()
