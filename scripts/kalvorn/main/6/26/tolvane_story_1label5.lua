local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t10.jpg","chara/qk_01ad_lg_r.png","chara/qk_01_f10a_lg_r.png","chara/qk_02ac_lg_l.png","chara/qk_02_f1a_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAME、最後に大将に何か言っとけよ。');","KWA();","NAM('カルヴォルン');","MES('余計なことを申すな。');","KWA();","NAM('セスマイア');","MES('へいへい。');","KWA();","NAM('$OWNER');","NAR('雨に濡れた馬のたてがみが、街灯の光を弾い\nていた。');","KWA();","NAM('カルヴォルン');","MES('……セスマイア、口を閉じておれ。嵐の中を\n飛ばすぞ。');","KWA();","EEN('label6');"] ]]
function story_1100060026()
	setupResource(a)
	startScript(b)
end
story_1100060026()
