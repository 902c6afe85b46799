local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_05ba_up.png","chara/qk_05_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('書庫の番も、もう一度私が務めましょう。記\n録を正しく残すのは、私の役目ですから。');","KWA();","EEN('label4');"] ]]
function story_1100080014()
	setupResource(a)
	startScript(b)
end
story_1100080014()
