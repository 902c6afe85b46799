local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s135_t1.jpg","chara/qk_02e_sup.png","chara/qk_02_f6_sup.png"],"sounds":["sound/qk_02_01_03.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('だから、この恩は必ず返す。命に懸けて、君\nを守ると誓う。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('い、命だなんて……大げさですよ。');","KWA();","STO('0');","EEN('label14');"] ]]
function story_1100010005()
	setupResource(a)
	startScript(b)
end
story_1100010005()
