local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s120_t3.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('ええ。私も一緒に参ります。お二人だけでは\n心配ですから。');","KWA();","NAM('榊');","MES('ほかの皆様もこちらにおいでなら、ぜひご挨\n拶させてください。');","KWA();","EEN('label14');"] ]]
function story_1100020022()
	setupResource(a)
	startScript(b)
end
story_1100020022()
