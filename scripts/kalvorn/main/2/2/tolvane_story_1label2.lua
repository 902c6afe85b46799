local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('好きにせよ。$FIRSTNAME、お前は今日も会社と\nやらへ出向くのだろう。');","KWA();","NAM('カルヴォルン');","MES('ならば俺も供をする。側仕えの行く先を主が\n知らぬでは、話にならぬ。');","KWA();","IFA('1','1','1');","IFN('ついてこないでください','家で留守番をお願いします','考えておきます');","IFT('label3','label8','label11');","IFS();","EEN('NULL');"] ]]
function story_1100020002()
	setupResource(a)
	startScript(b)
end
story_1100020002()
