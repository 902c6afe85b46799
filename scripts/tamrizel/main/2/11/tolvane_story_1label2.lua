local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('それと、ひとつお頼みしたいことが。');","KWA();","NAM('タムリゼル');","MES('カイシャには、古い書物や記録が数多くある\nと伺いました。');","KWA();","NAM('タムリゼル');","MES('あの夜と同じ嵐が、過去に起きていないか。\nそれを調べていただきたいのです。');","KWA();","EEN('label3');"] ]]
function story_1100020011()
	setupResource(a)
	startScript(b)
end
story_1100020011()
