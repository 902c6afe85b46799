local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('開けよ。俺だ。');","KWA();","NAM('$OWNER');","NAR('鍵を外すなり、戸が勢いよく開いた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん！\u3000無事だったんですね！');","KWA();","NAM('カルヴォルン');","MES('$FIRSTNAME。刀など抱えて、玄関で何をしてい\nる。');","KWA();","EEN('label5');"] ]]
function story_1100030003()
	setupResource(a)
	startScript(b)
end
story_1100030003()
