local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('ただの絵草紙ではありませんね。まるで、そ\nの場を切り取ってきたような絵です。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それは写真です。そこにあるものを、そっく\nりそのまま写し取るんです。');","KWA();","EEN('label3');"] ]]
function story_1100010002()
	setupResource(a)
	startScript(b)
end
story_1100010002()
