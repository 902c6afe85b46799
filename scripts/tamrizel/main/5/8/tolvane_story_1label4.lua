local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t2.jpg","chara/qk_04cc_sup.png","chara/qk_04_f1c_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます、タムリゼルさん。');","KWA();","NAM('$OWNER');","NAR('そう言ったとたん、頭の上の手が、ぴたりと\n止まった。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100050008()
	setupResource(a)
	startScript(b)
end
story_1100050008()
