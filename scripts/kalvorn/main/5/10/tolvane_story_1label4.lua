local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04ea_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……最初の揺らぎは、嵐の夜でしたね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。そのあとが玄関で、お風呂場で……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの時のことは、思い出すだけで顔が熱く\nなる)');","KWA();","NAM('$OWNER');","NAR('私は渡された手帳の最初のページに、あの夜\nの日付を書き込んだ。');","KWA();","EEN('label5');"] ]]
function story_1100050010()
	setupResource(a)
	startScript(b)
end
story_1100050010()
