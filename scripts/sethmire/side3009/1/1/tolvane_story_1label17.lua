local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s056_t3.jpg","chara/qk_02e_sup.png","chara/qk_02_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('朝になったら、俺が起こしてやる。寝坊の心\n配はいらねえよ。');","KWA();","NAM('セスマイア');","MES('部屋に戻るのは、それからでいい。');","KWA();","NAM('セスマイア');","MES('おやすみ、$FIRSTNAMEちゃん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……おやすみなさい、セスマイアさん。');","KWA();","FOU('0','0','0');","EEN('label18');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
