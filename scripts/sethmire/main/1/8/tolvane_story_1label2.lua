local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_02e_lg_m.png","chara/qk_02_f6_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('だから、君の役に立たせてくれないか。……\nだめか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そう言われても……。');","KWA();","IFA('1','1','1');","IFN('期待してます','お礼はいりません','考えておきます');","IFT('label3','label4','label6');","IFS();","EEN('NULL');"] ]]
function story_1100010008()
	setupResource(a)
	startScript(b)
end
story_1100010008()
