local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_01e_lg_r.png","chara/qk_01_f10_lg_r.png","chara/qk_04e_lg_l.png","chara/qk_04_f4_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('もうやめてください！\u3000私のことで、お二人\nが言い争うのは嫌です。');","KWA();","NAM('$OWNER');","NAR('思わず間に割って入ると、カルヴォルンさん\nもタムリゼルさんも、ぴたりと口を閉じた。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100030011()
	setupResource(a)
	startScript(b)
end
story_1100030011()
