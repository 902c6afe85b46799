local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('刀を持てぬ世、ですか。致し方ありません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そのかわり、お留守番をお願いしますね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんたちが、勝手に外に出ない\nように。');","KWA();","NAM('タムリゼル');","MES('言われるまでもありません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('じゃあ、今度こそ行ってきます。');","KWA();","EEN('label7');"] ]]
function story_1100020011()
	setupResource(a)
	startScript(b)
end
story_1100020011()
