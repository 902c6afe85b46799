local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct03.jpg","chara/qk_04bc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('今日の社長との話、あなたはよく耐えておら\nれました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私、何もしていません。お盆を抱えて、立っ\nていただけで。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんが、傘の下で小さく笑った気\nがした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それより、タムリゼルさんが社長に言い返し\nた時は、ひやひやしました。');","KWA();","NAM('タムリゼル');","MES('言うべきことを言ったまでです。');","KWA();","EEN('label3');"] ]]
function story_1100050015()
	setupResource(a)
	startScript(b)
end
story_1100050015()
