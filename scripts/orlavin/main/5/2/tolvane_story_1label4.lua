local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03ca_sup.png","chara/qk_03_f10_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('朝になれば、またオスプレスの名を背負って\n一日を始めなきゃいけない。');","KWA();","NAM('オルラヴィン');","MES('笑って、うなずいて、誰かの望む僕でいる一\n日をね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ここでは、そんな顔しなくていいんですよ。');","KWA();","EEN('label5');"] ]]
function story_1100050002()
	setupResource(a)
	startScript(b)
end
story_1100050002()
