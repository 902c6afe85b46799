local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_lg_m.png","chara/qk_01_f7_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('朝から騒々しい！\u3000寄ってたかって、何の詮\n議だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさん……いつからそこに！？)');","KWA();","NAM('$OWNER');","NAR('居間の入り口に立ったカルヴォルンさんが、\n鋭い目で私たちを見渡していた。');","KWA();","EEN('label2');"] ]]
function story_1100020005()
	setupResource(a)
	startScript(b)
end
story_1100020005()
