local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f1c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('私は何もしておりません。戦ったのは、あな\nたです。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんの目元が、ふっとやわらいで\nいく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(こんなに優しい顔、初めて見たかもしれな\nい)');","KWA();","EEN('label3');"] ]]
function story_1100050008()
	setupResource(a)
	startScript(b)
end
story_1100050008()
