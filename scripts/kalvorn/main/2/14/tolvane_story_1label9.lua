local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('無理です！\u3000絶対に無理です！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('男の人と一緒にお風呂場なんて、入れるわけ\nないじゃないですか！');","KWA();","NAM('カルヴォルン');","MES('無理、だと？');","KWA();","EEN('label10');"] ]]
function story_1100020014()
	setupResource(a)
	startScript(b)
end
story_1100020014()
