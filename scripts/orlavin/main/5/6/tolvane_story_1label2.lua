local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('編集長って、誰のこと。人違いじゃないかし\nら。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私ですよ、編集長の部下の……！');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100050006()
	setupResource(a)
	startScript(b)
end
story_1100050006()
