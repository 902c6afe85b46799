local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('写し取る……。では、この石垣は、実際にど\nこかにあると？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。この町から、そう遠くないところにあ\nる城跡です。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私も昨日まで、知らなかったけど)');","KWA();","EEN('label4');"] ]]
function story_1100010002()
	setupResource(a)
	startScript(b)
end
story_1100010002()
