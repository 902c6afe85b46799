local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_02ca_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('笑いながら手を振るセスマイアさんに見送ら\nれて、私は玄関を出た。');","KWA();","NAM('セスマイア');","MES('行ってらっしゃい、$FIRSTNAME！');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100050016()
	setupResource(a)
	startScript(b)
end
story_1100050016()
